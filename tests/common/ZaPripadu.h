#pragma once
// What a test leaves for the event loop to do later (a timer's call that answers the dialog the
// case opens next, a retry of such an answer) dies with the case that left it. A call queued
// without an object of its own outlives its case: when the dialog it waits for never opened (the
// case failed before), it runs in the next case, among that case's windows, with the locals it
// captured gone. Queued on the case's own object instead, it goes with that object, which the
// test program's main (tests/common/TestMain.cpp) deletes as each case ends.
//
//     QTimer::singleShot(0, ZaPripadu::Kontext(), [&] { ... });
//
// A call that must not outlive a narrower scope (one row of a table of cases, whose locals it
// captures) takes a QObject of that scope as its object instead.
#include <QObject>
#include <utility>

namespace ZaPripadu {

inline QObject *&Ukazatel() {
    static QObject *kontext = nullptr;
    return kontext;
}

// The object of the case that runs, made when the case first asks for it.
inline QObject *Kontext() {
    if (!Ukazatel()) Ukazatel() = new QObject;
    return Ukazatel();
}

// The case ended: its object goes, and with it its timers and the calls queued on it that have
// not run.
inline void Konec() { delete std::exchange(Ukazatel(), nullptr); }

}  // namespace ZaPripadu
