#pragma once
// The coder of the program's coded texture files: a 4096-byte key block made from a key text;
// transforming a block twice gives back the data.
#include <QByteArray>
#include <QString>
#include <cstdint>

class tKodovaniDat1 {
public:
    explicit tKodovaniDat1(const QString &klic);
    void ProvedTransformaciDat(void *data, int64_t delka) const;
    const QByteArray &KlicovyBlok() const { return fBlok; }

private:
    QByteArray fBlok;
};

namespace KodovaniDat {
// The coder of the texture files, made from the program's key text on first use.
const tKodovaniDat1 &GlobalniKoder();
}  // namespace KodovaniDat
