#include "world_frame.h"
