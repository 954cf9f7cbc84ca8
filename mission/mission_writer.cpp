#include "mission_writer.h"
