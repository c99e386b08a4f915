// The cast, and anything else that is seen close up.
#include "Figure"
