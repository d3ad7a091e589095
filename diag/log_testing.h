// Lets tests turn the log off again; a real run never does.
#pragma once

void LogStopForTesting();
