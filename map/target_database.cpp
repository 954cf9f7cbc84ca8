#include "target_database.h"
