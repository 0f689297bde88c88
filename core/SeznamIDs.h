#pragma once
// A stored list of element ids: an undo record keeps the elements an operation touched,
// a terrain point the ids of its edges. Insertion order, duplicates allowed.
#include <cstdint>
#include <vector>

class TStream;

class tSeznamIDs {
public:
    void *Vlastnik = nullptr;  // the object that owns the list; copied by Assign, not stored

    int Count() const { return int(fIds.size()); }
    void Clear() { fIds.clear(); }
    void Pridej(int32_t id) { fIds.push_back(id); }
    // Removes the first occurrence; nothing when the id is absent.
    void Odeber(int32_t id);
    // Raise ExHortana outside 0 to Count() - 1.
    int32_t DEJ(int pozice) const;
    void NASTAV(int pozice, int32_t id);
    int DejPozici(int32_t id) const;  // the first occurrence, or -1
    const std::vector<int32_t> &Ids() const { return fIds; }

    // Int32 count, then the Int32 ids.
    void PUT(TStream &s) const;
    // Empties the list and reads it back; a negative or impossible count raises ExStream.
    void GET(TStream &s);
    // A copy of another list's Vlastnik and ids; nullptr empties the list, the list itself
    // stays as it is.
    void Assign(const tSeznamIDs *jiny);
    // The older project format: Int16 count, then Int16 ids widened with their sign.
    void ImportZeStareVerze_Get(TStream &s);

private:
    std::vector<int32_t> fIds;
};
