// The sound choice's process-wide objects.
#include "audio/no_repeat_picker.h"
#include "audio/random_source.h"

NoRepeatPicker noRepeatPicker;
RandomSource randomSource;
