#pragma once
// Registers the planted elements and the utility networks under their kind codes at start-up.
namespace PrvkyKrajiny {
void Registruj();
} // namespace PrvkyKrajiny
