#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Engine {
namespace {

constexpr float Far = 1e12f;

/// The exact squared distance transform, one row or column at a time: the lower envelope of the parabolas that
/// stand on the pixels.
class EnvelopeSweep {
public:
    explicit EnvelopeSweep(int longestLine) : _values(longestLine), _apexes(longestLine), _starts(longestLine + 1) {}

    void Transform(std::vector<float>& grid, int width, int height) {
        for (int x = 0; x < width; ++x) {
            TransformLine(grid.data() + x, width, height);
        }
        for (int y = 0; y < height; ++y) {
            TransformLine(grid.data() + y * width, 1, width);
        }
    }

private:
    void TransformLine(float* line, int stride, int length) {
        float* values = _values.data();
        int* apexes = _apexes.data();
        float* starts = _starts.data();

        values[0] = line[0];
        apexes[0] = 0;
        starts[0] = -Far * 2;
        starts[1] = Far * 2;
        for (int pixel = 1, top = 0; pixel < length; ++pixel) {
            values[pixel] = line[pixel * stride];
            float crossing = 0;
            do {
                const int apex = apexes[top];
                crossing = (values[pixel] - values[apex] + static_cast<float>(pixel * pixel - apex * apex)) /
                           static_cast<float>(2 * (pixel - apex));
            } while (crossing <= starts[top] && --top >= 0);
            apexes[++top] = pixel;
            starts[top] = crossing;
            starts[top + 1] = Far * 2;
        }
        for (int pixel = 0, top = 0; pixel < length; ++pixel) {
            while (starts[top + 1] < static_cast<float>(pixel)) {
                ++top;
            }
            const int offset = pixel - apexes[top];
            line[pixel * stride] = values[apexes[top]] + static_cast<float>(offset * offset);
        }
    }

    std::vector<float> _values;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

} // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, int width, int height) {
    std::vector<float> outside(coverage.size());
    std::vector<float> inside(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells how far its centre is from the edge.
        const float gap = 0.5f - coverage[i];
        outside[i] = gap >= 0.5f ? Far : (gap > 0 ? gap * gap : 0);
        inside[i] = gap <= -0.5f ? Far : (gap < 0 ? gap * gap : 0);
    }
    EnvelopeSweep sweep(std::max(width, height));
    sweep.Transform(outside, width, height);
    sweep.Transform(inside, width, height);
    for (size_t i = 0; i < outside.size(); ++i) {
        outside[i] = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    }
    return outside;
}

} // namespace Korvalen::Engine
