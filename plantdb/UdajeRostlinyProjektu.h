#pragma once
// The label settings of a plant record as the project's plant-number commands change them.
// Installed at start-up next to the plant databank (RegistraceRostlinProjektu.h).
#include "project/RozhraniPrvku.h"

class tUdajeRostlinyProjektu : public IUdajeRostliny {
public:
    tStitekRostliny DejStitek(const tRostlinaObj *rostlina) const override;
    void NastavStitek(tRostlinaObj *rostlina, const tStitekRostliny &stitek) const override;
};
