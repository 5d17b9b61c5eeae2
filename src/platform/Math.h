/*
 * Plain float aggregates passed by value, with componentwise arithmetic, and the degree conversion
 * that Affine::trs applies to its angle.
 */
#pragma once
// Small value types shared by the game and the engine.
#include <cmath>

namespace rps {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact comparison without tolerance: 0 equals -0, and a NaN member makes a vector unequal even
  // to itself.
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

// Colour channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  // Bits above the low 24 are ignored, so alpha comes only from its own parameter, unclamped:
  // 0xFF8000 gives r 1, g 128/255 (about 0.502), b 0.
  static Color rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
  }
};

inline constexpr float kPi = 3.14159265358979323846f;
// Zero degrees gives exactly zero, which Affine::trs relies on to skip the sine and cosine.
inline float degToRad(float d) { return d * kPi / 180.0f; }

}  // namespace rps
