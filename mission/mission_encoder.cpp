#include "mission_encoder.h"
