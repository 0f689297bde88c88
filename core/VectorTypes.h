#pragma once
// Small fixed 3D vectors shared by the geometry helpers and the OpenGL code.
// Components are reachable by name and by index 0..2.

template <typename T> struct tVector3 {
    T X = 0;
    T Y = 0;
    T Z = 0;

    T &operator[](int i) { return i == 0 ? X : (i == 1 ? Y : Z); }
    T operator[](int i) const { return i == 0 ? X : (i == 1 ? Y : Z); }
    friend bool operator==(const tVector3 &, const tVector3 &) = default;
};

using TVector3f = tVector3<float>;
using TVector3d = tVector3<double>;
