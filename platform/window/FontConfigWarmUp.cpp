#include "platform/window/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

TFontConfigWarmUp::TFontConfigWarmUp()
    : thread_([] {
          // The configuration, and the system's fonts from their caches: what Qt's font
          // database lists as it fills.
          FcInit();
          FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
      }) {}

TFontConfigWarmUp::~TFontConfigWarmUp() {
    Wait();
}

void TFontConfigWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
