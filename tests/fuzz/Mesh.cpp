// The compact mesh files that the game downloads and caches.
#include "Fuzz.h"
#include "foundation/cache/MeshSerializer.h"

#include <cstdlib>

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    Fuzz::Refusing([&] {
        const Engine::MeshData mesh = Enterprise::MeshSerializer::ReadMesh({data, size});
        // A mesh that was read draws no vertex that it lacks.
        for (const int index : mesh.Indices)
            if (index < 0 || index >= std::ssize(mesh.Vertices)) std::abort();
        mesh.ComputeBounds();
    });
    return 0;
}
