#include "airfield_database.h"
