#pragma once
// An element of one kind in a project of its own, selected, with its property dialog made
// and set to it, as the element dialog tests of the shell walk them kind by kind.
#include <QDialog>
#include <memory>

#include "core/Stream.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

struct tPrvekSDialogem {
    tProjekt projekt;
    tObjektHT *prvek = nullptr;
    tVyber vyber{&projekt};
    std::unique_ptr<QDialog> dialog;
    TVecForm *f = nullptr;

    explicit tPrvekSDialogem(int16_t kod) {
        if (!KodyPrvku::NajdiKonstruktor(kod)) return;
        prvek = VytvorPrvekPodleKodu(kod, &projekt);
        if (!prvek) return;
        prvek->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
        projekt.VsechnyPrvky.Add(prvek);
        vyber.Add(prvek, false);
        dialog.reset(VytvorFormularPrvku(kod));
        f = dynamic_cast<TVecForm *>(dialog.get());
        if (f) f->Nastav(&vyber, nullptr, false);
    }
    ~tPrvekSDialogem() {
        dialog.reset();
        vyber.Clear();
        projekt.VsechnyPrvky.FreeObjectsAndClear();
    }
    QByteArray Zaznam() const {
        TMemoryStream m;
        prvek->Put(m);
        return m.Data();
    }
};
