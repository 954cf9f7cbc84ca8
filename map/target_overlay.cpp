#include "target_overlay.h"
