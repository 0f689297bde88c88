#pragma once
// The photos attached to one planted element: references to JPEG files in the project's
// photo folder with a date and a description, stored inside the element's plant data.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TStream;

class tFotografieKPrvku {
public:
    void Assign(const tFotografieKPrvku &zdroj) { *this = zdroj; }
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tFotografieKPrvku &) const = default;
    // The trimmed prefix, "_", the number and ".jpg".
    static QString SestavNazevSouboru(const QString &aPrefix, int32_t aCisloSouboru);

    int32_t CisloSouboru = 0;
    double Datum = 0;  // days since 1899-12-30
    QString Popis;
    QString NazevSouboru;
};

class tFotografieKPrvkuSeznam {
public:
    int Count() const { return int(fPolozky.size()); }
    tFotografieKPrvku &operator[](int i) { return *fPolozky[size_t(i)]; }
    const tFotografieKPrvku &operator[](int i) const { return *fPolozky[size_t(i)]; }
    void Add(std::unique_ptr<tFotografieKPrvku> p) { fPolozky.push_back(std::move(p)); }
    void Clear() { fPolozky.clear(); }
    void Assign(const tFotografieKPrvkuSeznam *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);
    bool operator==(const tFotografieKPrvkuSeznam &jiny) const;
    // How many items name this file, exactly or ignoring case.
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &aNazevSouboru, bool aIgnorovatVelikostPismen) const;
    // The prefix trimmed, with every character that file names forbid replaced by 'x'.
    static QString ProcistiPrefix(const QString &aPrefix);

    QString PrefixNazvu;  // not stored

private:
    std::vector<std::unique_ptr<tFotografieKPrvku>> fPolozky;
};
