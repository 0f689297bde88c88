/*
 * Keeps the installed note in one shared plain pointer, never deleting it.
 */
#include "core/Prubeh.h"

namespace {
IPrubeh *gPrubeh = nullptr;
} // namespace

IPrubeh *Prubeh::Nastav(IPrubeh *prubeh) {
    IPrubeh *predtim = gPrubeh;
    gPrubeh = prubeh;
    return predtim;
}

IPrubeh *Prubeh::Aktualni() { return gPrubeh; }
