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
        float in;
        return meets(mins, maxs, in) && in < reach;
    }

    // Meets [mins, maxs] somewhere after its origin, entering it at `in`: `enters` but for the
    // reach, which a walk compares only once it gets to the box, with the reach as it stands then.
    bool meets(const btVector3& mins, const btVector3& maxs, float& in) const {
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
        in = _mm_cvtss_f32(enter);
        const float out = _mm_cvtss_f32(leave);
        return !(in > out) && out > 0.0f;
    }

    // `meets` for two boxes at once, as a walk asks it of a node's two children: bit k of the
    // answer is box k's, its entry in `in[k]`. The lanes take each highest entry and lowest exit
    // in the very order `meets` does (an exit as the negated highest of the negated), so that
    // each comes out the same float, a not-a-number from an overflowing inverse included.
    unsigned meetsBoth(const btVector3& mins0, const btVector3& maxs0, const btVector3& mins1,
                       const btVector3& maxs1, float in[2]) const {
        const __m128 a0 = _mm_mul_ps(_mm_sub_ps(load(mins0), from_), inverse_);
        const __m128 b0 = _mm_mul_ps(_mm_sub_ps(load(maxs0), from_), inverse_);
        const __m128 a1 = _mm_mul_ps(_mm_sub_ps(load(mins1), from_), inverse_);
        const __m128 b1 = _mm_mul_ps(_mm_sub_ps(load(maxs1), from_), inverse_);
        const __m128 sign = _mm_set1_ps(-0.0f);
        __m128 x = _mm_min_ps(a0, b0), y = _mm_min_ps(a1, b1);
        __m128 z = _mm_xor_ps(_mm_max_ps(a0, b0), sign), w = _mm_xor_ps(_mm_max_ps(a1, b1), sign);
        _MM_TRANSPOSE4_PS(x, y, z, w);  // now one axis a vector; `w` holds the unused fourth lanes
        // (in0, in1, -out0, -out1)
        const __m128 most = _mm_max_ps(_mm_max_ps(x, y), _mm_max_ps(z, _mm_set1_ps(-kHuge)));
        const __m128 out = _mm_xor_ps(_mm_movehl_ps(most, most), sign);
        const __m128 met = _mm_andnot_ps(_mm_cmpgt_ps(most, out), _mm_cmpgt_ps(out, _mm_setzero_ps()));
        _mm_storel_pi(reinterpret_cast<__m64*>(in), most);
        return static_cast<unsigned>(_mm_movemask_ps(met)) & 3u;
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
    // The scalar test's own steps, but for the reach.
    bool meets(const btVector3& mins, const btVector3& maxs, float& in) const {
        const btVector3 bounds[2] = {mins, maxs};
        btScalar tmin = (bounds[signs_[0]].x() - from_.x()) * inverse_.x();
        btScalar tmax = (bounds[1 - signs_[0]].x() - from_.x()) * inverse_.x();
        const btScalar tymin = (bounds[signs_[1]].y() - from_.y()) * inverse_.y();
        const btScalar tymax = (bounds[1 - signs_[1]].y() - from_.y()) * inverse_.y();
        if (tmin > tymax || tymin > tmax) return false;
        if (tymin > tmin) tmin = tymin;
        if (tymax < tmax) tmax = tymax;
        const btScalar tzmin = (bounds[signs_[2]].z() - from_.z()) * inverse_.z();
        const btScalar tzmax = (bounds[1 - signs_[2]].z() - from_.z()) * inverse_.z();
        if (tmin > tzmax || tzmin > tmax) return false;
        if (tzmin > tmin) tmin = tzmin;
        if (tzmax < tmax) tmax = tzmax;
        in = tmin;
        return tmax > 0.0f;
    }
    unsigned meetsBoth(const btVector3& mins0, const btVector3& maxs0, const btVector3& mins1,
                       const btVector3& maxs1, float in[2]) const {
        return static_cast<unsigned>(meets(mins0, maxs0, in[0])) |
               static_cast<unsigned>(meets(mins1, maxs1, in[1])) << 1;
    }

private:
    btVector3 from_, inverse_;
    unsigned signs_[3];
};
#endif

}  // namespace engine::physics
