#include "picture_index.h"
