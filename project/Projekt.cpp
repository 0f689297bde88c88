#include "project/Projekt.h"

#include <memory>

tProjekt::tProjekt() {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QStringLiteral("Základní vrstva");
    Vrstvy.Add(std::move(v));
}

tProjekt::~tProjekt() = default;
