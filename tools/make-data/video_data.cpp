#include "tools/make-data/make_data.h"

namespace makedata {

bool WriteVideoData(const Target&) { return true; }  // placeholder files of this subsystem: none yet

}  // namespace makedata
