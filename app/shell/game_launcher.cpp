#include "game_launcher.h"
