#include "option_groups.h"
