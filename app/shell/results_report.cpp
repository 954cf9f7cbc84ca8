#include "results_report.h"
