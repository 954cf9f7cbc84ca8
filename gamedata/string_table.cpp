#include "string_table.h"
