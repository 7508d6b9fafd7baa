#include "generate/U_Generate.h"
