#pragma once
// What the current OpenGL picture can show: a drawing that knows its bounds leaves out what
// lies wholly outside.

namespace D3 {

// Whether a ball (centre and radius in the current model coordinates) lies wholly outside what
// the current projection and model matrices show, so that nothing drawn inside it could reach
// a pixel. Exact for any matrices, a flattening one (planar shadows) too. False, whatever the
// ball, while faces go to a receiver or into a display list: they are not drawn here and now.
bool KouleMimoZaber(double x, double y, double z, double r);
// Off: every ball counts as inside (for comparisons).
inline bool VynechatMimoZaber = true;

} // namespace D3
