#include "generate/series.h"
