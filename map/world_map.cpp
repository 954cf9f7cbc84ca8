#include "world_map.h"
