#include "mission_record.h"
