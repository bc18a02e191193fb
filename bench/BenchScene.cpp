/*
 * Copies a scene into the shared globals, vertices[0] going to g_vertex[1].
 */
#include "bench/BenchScene.h"

void LoadScene(const BenchScene& scene)
{
    for (std::size_t k = 0; k < scene.vertices.size(); ++k)
        g_vertex[k + 1] = scene.vertices[k];
    g_light = scene.light;
}
