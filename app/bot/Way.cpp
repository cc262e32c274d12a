#include "app/bot/Way.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace bot {

namespace {

// Walls and furniture, as his capsule meets them: not his own layer (8), nor the hunters' (13).
constexpr int kSolidForHim = engine::physics::kDefaultRaycastLayers & ~(1 << 8) & ~(1 << 13);

}  // namespace

// Whether his body fits on the way from `a` toward `b`, as far as `reach`: rays at his shins,
// chest and head, down his middle and along both of his sides, meet nothing solid (a low safe
// stops him as a wall does).
bool fits(const engine::Vec3& a, const engine::Vec3& b, float reach) {
    engine::Vec3 way = b - a;
    way.y = 0;
    const float length = engine::math::magnitude(way);
    if (length < 1e-3f) return true;
    const engine::Vec3 dir = way / length;
    const engine::Vec3 side(-dir.z, 0.0f, dir.x);
    // His front reaches a radius ahead of his middle; a hair inside his sides, so that a doorway
    // just his width still counts.
    for (const float up : {0.4f, 1.1f, 2.0f})
        for (const float across : {-0.8f * kBodyRadius, 0.0f, 0.8f * kBodyRadius}) {
            const engine::Vec3 from = a + engine::Vec3(0, up, 0) + side * across;
            if (engine::physics::raycast(from, dir, std::min(length, reach) + kBodyRadius, kSolidForHim,
                                         engine::QueryTriggers::Ignore))
                return false;
        }
    return true;
}

bool passes(const std::vector<engine::Vec3>& spots, const engine::Vec3& a, const engine::Vec3& b) {
    for (const auto& s : spots) {
        const engine::Vec3 ab(b.x - a.x, 0, b.z - a.z), as(s.x - a.x, 0, s.z - a.z);
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(glm::dot(as, ab) / len2, 0.0f, 1.0f) : 0.0f;
        if (engine::math::magnitude(as - ab * t) < kBodyRadius) return true;
    }
    return false;
}

// A way round what stopped him: a walk over a small grid of mesh points about him, each step one
// his body fits (tried with rays, as the mesh is cut finer than he is and leaves out low things),
// to the mesh's way a few metres on, past the spots he stuck at. Empty when there is none.
std::vector<engine::Vec3> wayRound(const engine::Vec3& p, const engine::Vec3& to,
                                   const std::vector<engine::Vec3>& stuck) {
    const auto ground = engine::samplePosition(p, 2.0f);
    const engine::Vec3 feet = ground ? ground->position : p;
    const auto path = engine::calculatePath(feet, to);
    if (!path || path->corners.empty()) return {};
    for (const float on : {6.0f, 9.0f}) {
        // The mesh's way `on` metres along (or its end), where the walk round rejoins it.
        engine::Vec3 target = path->corners.back();
        float left = on;
        for (size_t i = 1; i < path->corners.size(); ++i) {
            const float leg = engine::math::distance(path->corners[i - 1], path->corners[i]);
            if (leg >= left) {
                target = path->corners[i - 1] + (path->corners[i] - path->corners[i - 1]) * (left / leg);
                break;
            }
            left -= leg;
        }
        constexpr float kCell = 0.5f;
        const engine::Vec3 middle = (feet + target) * 0.5f;
        const int half = static_cast<int>(std::ceil(
            (std::max(std::abs(target.x - feet.x), std::abs(target.z - feet.z)) * 0.5f + 3.0f) / kCell));
        const int side = 2 * half + 1;
        // Each cell's mesh point, sampled once; none off the mesh or where he stuck.
        std::vector<std::optional<engine::Vec3>> cells(static_cast<size_t>(side * side));
        std::vector<char> sampled(cells.size(), 0);
        auto cell = [&](int i, int j) -> const std::optional<engine::Vec3>& {
            const size_t k = static_cast<size_t>(j * side + i);
            if (!sampled[k]) {
                sampled[k] = 1;
                const engine::Vec3 at = middle + engine::Vec3((i - half) * kCell, 0, (j - half) * kCell);
                const auto hit = engine::samplePosition(at, kCell);
                const bool near = std::any_of(stuck.begin(), stuck.end(), [&](const engine::Vec3& s) {
                    return std::hypot(s.x - at.x, s.z - at.z) < kBodyRadius;
                });
                if (hit && !near && std::hypot(hit->position.x - at.x, hit->position.z - at.z) < kCell * 0.6f)
                    cells[k] = hit->position;
            }
            return cells[k];
        };
        auto index = [&](const engine::Vec3& v) {
            return std::pair{
                std::clamp(static_cast<int>(std::lround((v.x - middle.x) / kCell)) + half, 0, side - 1),
                std::clamp(static_cast<int>(std::lround((v.z - middle.z) / kCell)) + half, 0, side - 1)};
        };
        const auto [si, sj] = index(feet);
        // Plain copies: a lambda may not capture a structured binding on every compiler.
        const auto [targetI, targetJ] = index(target);
        const int ti = targetI, tj = targetJ;
        std::vector<float> cost(cells.size(), 1e9f);
        std::vector<int> prev(cells.size(), -1);
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        auto guess = [&](int i, int j) { return kCell * std::hypot(float(i - ti), float(j - tj)); };
        const int start = sj * side + si, goal = tj * side + ti;
        cost[static_cast<size_t>(start)] = 0;
        open.push({guess(si, sj), start});
        bool reached = false;
        while (!open.empty()) {
            const auto [f, k] = open.top();
            open.pop();
            if (k == goal) {
                reached = true;
                break;
            }
            const int i = k % side, j = k / side;
            if (f - guess(i, j) > cost[static_cast<size_t>(k)] + 1e-4f) continue;
            const engine::Vec3 from = k == start ? feet : *cells[static_cast<size_t>(k)];
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di) {
                    const int ni = i + di, nj = j + dj;
                    if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= side || nj >= side) continue;
                    const auto& to = cell(ni, nj);
                    const size_t n = static_cast<size_t>(nj * side + ni);
                    const float c = cost[static_cast<size_t>(k)] + kCell * std::hypot(float(di), float(dj));
                    if (!to || c >= cost[n] || std::abs(to->y - from.y) > 0.6f || !fits(from, *to, 1.0f))
                        continue;
                    cost[n] = c;
                    prev[n] = k;
                    open.push({c + guess(ni, nj), static_cast<int>(n)});
                }
        }
        if (!reached) continue;
        std::vector<engine::Vec3> way;
        for (int k = goal; k != start && k >= 0; k = prev[static_cast<size_t>(k)])
            way.push_back(*cells[static_cast<size_t>(k)]);
        std::reverse(way.begin(), way.end());
        return way;
    }
    return {};
}

}  // namespace bot
