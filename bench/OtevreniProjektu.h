#pragma once
// Opening a project file in the main window as the user does, up to its plan window's first
// paint that was not interrupted: the time of the reading and of the whole, in milliseconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"

struct tOtevreniProjektu {
    TZobrazeniForm *Plan = nullptr;  // nullptr: the project opened without its plan window
    double CteniMs = 0, CelkemMs = 0;
};

inline tOtevreniProjektu OtevriAPockejNaKresleni(THlavniOkno &w, const QString &soubor) {
    tOtevreniProjektu v;
    QElapsedTimer t;
    t.start();
    w.FileOpen0(soubor, false);
    v.CteniMs = t.nsecsElapsed() / 1e6;
    tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
    v.Plan = p->Okna().empty() ? nullptr : dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    if (!v.Plan) return v;
    for (int i = 0; i < 100000 && (v.Plan->PocetKresleni() == 0 || v.Plan->PocetPreruseni() >= v.Plan->PocetKresleni()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    v.CelkemMs = t.nsecsElapsed() / 1e6;
    return v;
}
