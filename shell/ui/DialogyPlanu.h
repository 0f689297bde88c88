#pragma once
// The Qt dialogs behind the project's editing and settings commands: the plan window's,
// printing's and the annotation dialogs, and the element property dialogs through their
// common base. It lives in the shell, which alone may know them all; the start-up installs
// one instance with DialogyProjektu::Nastav; every call shows its dialog modally over the
// main window and copies the data back only on OK.
#include "project/DialogyProjektu.h"

class tDialogyPlanu : public IDialogyProjektu {
public:
    bool VyberEditovaneho(IFormularOkna *okno, const std::vector<tRadekDruhu> &radky, uint16_t &kod) override;
    int VlastnostiPrvku(uint16_t kod, tPrvky &prvky, IFormularOkna *okno) override;
    bool NastaveniCary(tCaraBgra &cara) override;
    bool VyberVrstvy(tProjekt *projekt, int16_t &vrstva, IFormularOkna *okno = nullptr) override;
    bool MnohoUhelnik(tProjekt *projekt, tMnohoUhelnikData &data) override;
    bool ZmenaVelikostiProcent(double &procent) override;
    bool VyberKategorii(tVyberKategoriiData &data) override;
    bool PosunPrvku(tProjekt *projekt, const tVyber &vyber, tPosunPrvkuData &data) override;
    bool OtoceniPrvku(tProjekt *projekt, const tVyber &vyber, tOtoceniPrvkuData &data) override;
    bool ZmenaVelikostiPrvku(tProjekt *projekt, const tVyber &vyber, tZmenaVelikostiPrvkuData &data) override;
    bool ZarovnaniPrvkuVRozvrzeni(tProjekt *projekt, tZarovnaniVRozvrzeniData &data) override;
    bool NajitText(tNajitTextData &data) override;
    bool TextKPrvkum(tTextKPrvkumData &data) override;
    bool SrafovaniPodleBarvyKvetu(tProjekt *projekt, TAlphaColor barva, float &kryti, float &pomerBile) override;
    bool Nastaveni(tDialogNastaveni druh, tProjekt *projekt, tNastaveniDialogu &data) override;
    QString VyberSouborPodkladuDxf(tProjekt *projekt) override;
    int VyberPodkladDxf(tProjekt *projekt, const QStringList &nazvy) override;
    tVysledekPodkladuDxf PodkladDxf(tProjekt *projekt, int index, bool novy) override;
};
