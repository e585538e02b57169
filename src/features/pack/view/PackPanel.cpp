#include "features/pack/view/PackPanel.h"
