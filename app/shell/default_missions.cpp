#include "default_missions.h"
