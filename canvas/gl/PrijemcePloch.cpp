#include "canvas/gl/PrijemcePloch.h"

namespace {
D3::tPrijemcePloch *gPrijemcePloch = nullptr;
}

namespace D3 {

tPrijemcePloch *AktPrijemcePloch() { return gPrijemcePloch; }

tPrijemcePloch *NastavPrijemcePloch(tPrijemcePloch *prijemce) {
    tPrijemcePloch *predchozi = gPrijemcePloch;
    gPrijemcePloch = prijemce;
    return predchozi;
}

}  // namespace D3
