#include "choice_board.h"
