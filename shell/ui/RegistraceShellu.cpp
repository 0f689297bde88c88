/*
 * Passes functions of the upper layers down through setters of the lower ones, so that those need
 * not know the dialogs and the project code behind them. All the settings go into one record,
 * which OdregistrujShell takes back as a whole.
 */
#include "shell/ui/RegistraceShellu.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "core/VraceniRegistraci.h"
#include "core/ui/PoriditFotku.h"
#include "planview/PohledOkna.h"
#include "printing/reports/Legenda.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"
#include "survey/ui/Fotoaparat.h"
#include "survey/zkouseni/ui/ZkouseniForm.h"

void RegistrujShell() {
    std::function<tObrazovka()> obrazovka = [] {
        tObrazovka o;
        // Asked at each call, so a changed primary screen is noticed; without one, tObrazovka
        // keeps its initial values.
        if (const QScreen *s = QGuiApplication::primaryScreen()) {
            o.SirkaPx = s->geometry().width();
            o.Dpi = int(std::lround(s->logicalDotsPerInchX()));
        }
        return o;
    };
    tVraceniRegistraci::tZaznam &z = VraceniRegistraci<&RegistrujShell>().Zacni();
    z.Nastav(&PohledOkna::NastavZdrojObrazovky, std::move(obrazovka));
    std::function<void(tProjekt *)> prepocet = [](tProjekt *p) { p->PrepocitejCislaRostlin(); };
    z.Nastav(&Legenda::NastavPrepocetCisel, std::move(prepocet));
    // The photo pages take their camera pictures through the camera dialog.
    tPoriditFotku fotoaparat = [](QWidget *rodic) { return TFotoaparatForm::Vyfot(rodic); };
    z.Nastav(&NastavPoriditFotku, std::move(fotoaparat));
    // The switch panel's "Učit se" (2) and "Nechat se zkoušet" (3) open the plant quiz.
    std::function<void(QWidget *, int)> kviz = [](QWidget *rodic, int rezim) { TZkouseniForm::Ukaz(rodic, rezim == 3); };
    z.Nastav(&THlavniOkno::NastavKvizRostlin, std::move(kviz));
}

// Names the same function as the template argument in RegistrujShell, which is how both reach the
// same store of records.
void OdregistrujShell() { VraceniRegistraci<&RegistrujShell>().VratPosledni(); }
