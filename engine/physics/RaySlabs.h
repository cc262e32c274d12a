#pragma once
// Whether a ray enters an axis-aligned box before a given reach: the slab test a walk down a
// bounding-volume tree asks at every node, four lanes at a time. It answers exactly as Bullet's
// own scalar test (btRayAabb2 with a lower bound of 0) does for finite bounds, float for float:
// each slab's entry and exit are the same products, and only the choice of near and far and the
// overlap of the three slabs are done across lanes.
#if defined(__SSE2__) || defined(_M_X64)
#define HEXHOUSE_RAY_SLABS_SSE 1
#include <emmintrin.h>
#else
#include <LinearMath/btAabbUtil2.h>
#endif

#include <LinearMath/btVector3.h>

namespace engine::physics {

#if HEXHOUSE_RAY_SLABS_SSE
class RaySlabs {
public:
    // `inverse` is the ray's direction with each component inverted (a large finite number
    // standing in for a zero component), as Bullet's ray callbacks keep it.
    RaySlabs(const btVector3& from, const btVector3& inverse)
        : from_(_mm_setr_ps(from.x(), from.y(), from.z(), 0.0f)),
          inverse_(_mm_setr_ps(inverse.x(), inverse.y(), inverse.z(), 0.0f)) {}

    // Enters [mins, maxs] somewhere along (0, reach) of the ray's parameter.
    bool enters(const btVector3& mins, const btVector3& maxs, float reach) const {
        const __m128 a = _mm_mul_ps(_mm_sub_ps(load(mins), from_), inverse_);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(load(maxs), from_), inverse_);
        // The fourth lane takes no part: its entry is made the lowest and its exit the highest.
        const __m128 keep = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        const __m128 low = _mm_set_ps(-kHuge, 0.0f, 0.0f, 0.0f);
        const __m128 high = _mm_set_ps(kHuge, 0.0f, 0.0f, 0.0f);
        __m128 enter = _mm_or_ps(_mm_and_ps(_mm_min_ps(a, b), keep), low);
        __m128 leave = _mm_or_ps(_mm_and_ps(_mm_max_ps(a, b), keep), high);
        enter = _mm_max_ps(enter, _mm_shuffle_ps(enter, enter, _MM_SHUFFLE(2, 3, 0, 1)));
        enter = _mm_max_ps(enter, _mm_shuffle_ps(enter, enter, _MM_SHUFFLE(1, 0, 3, 2)));
        leave = _mm_min_ps(leave, _mm_shuffle_ps(leave, leave, _MM_SHUFFLE(2, 3, 0, 1)));
        leave = _mm_min_ps(leave, _mm_shuffle_ps(leave, leave, _MM_SHUFFLE(1, 0, 3, 2)));
        const float in = _mm_cvtss_f32(enter), out = _mm_cvtss_f32(leave);
        return !(in > out) && in < reach && out > 0.0f;
    }

private:
    static constexpr float kHuge = 3.0e38f;
    // The fourth lane is whatever the vector holds there; it is masked off above.
    static __m128 load(const btVector3& v) { return _mm_loadu_ps(static_cast<const btScalar*>(v)); }
    __m128 from_, inverse_;
};
#else
// Without those lanes, the scalar test itself.
class RaySlabs {
public:
    RaySlabs(const btVector3& from, const btVector3& inverse) : from_(from), inverse_(inverse) {
        for (int k = 0; k < 3; ++k) signs_[k] = inverse[k] < 0.0f;
    }
    bool enters(const btVector3& mins, const btVector3& maxs, float reach) const {
        const btVector3 bounds[2] = {mins, maxs};
        btScalar tmin = 1.0f;
        return btRayAabb2(from_, inverse_, signs_, bounds, tmin, 0.0f, reach);
    }

private:
    btVector3 from_, inverse_;
    unsigned signs_[3];
};
#endif

}  // namespace engine::physics
