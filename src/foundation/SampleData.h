#pragma once

// The sample-data switch: QUILLHAVEN_SAMPLE_DATA read anew at every call.
[[nodiscard]] bool sampleDataEnabled();
