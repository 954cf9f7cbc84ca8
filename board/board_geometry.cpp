#include "board_geometry.h"
