#pragma once
// The layouts of a project in the user's order: a list that does not own its layouts (the
// project's layout list does), sorted by their order number or by name, and that writes
// list positions back into the layouts so that the order is stored with the project.
#include <QString>
#include <vector>

class tRozvrzeniTisku;
class tPrvky;

class tRozvrzeniTiskuSeznamSerazeny : public std::vector<tRozvrzeniTisku *> {
public:
    // Every layout of an element list, in list order.
    void NaplnZ(const tPrvky &rozvrzeni);
    // By Poradi, ties by name; descending both with aOpacneRazeni.
    void Serad(bool aOpacneRazeni);
    void SeradAbecedne(bool aSestupne);
    // The highest order number, at least 0.
    int32_t NejvyssiPoradi() const;
    // Each layout takes its position in the list as its order number.
    void PoznamenejPoradi();
};

namespace RozvrzeniTisku {
// Names compared by UTF-16 code units with only a to z folded to capitals, whatever the
// locale: negative, zero or positive.
int PorovnejNazvy(const QString &a, const QString &b);
}  // namespace RozvrzeniTisku
