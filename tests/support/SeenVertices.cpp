/*
 * Walks each batch's triangles and gathers the vertices they use, each once per batch.
 */
#include "support/SeenVertices.h"

std::vector<Vertex> SeenVertices(const Batcher& frame) {
  std::vector<Vertex> seen;
  for (const Batcher::Batch& batch : frame.Batches()) {
    const auto indices = frame.Indices().subspan(batch.firstIndex, batch.indexCount);
    // Corner indices count from the batch's firstVertex, so the flags start afresh with every
    // batch.
    std::vector<bool> shown(batch.vertexCount, false);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto corners = indices.subspan(i, 3);
      // Only three equal corners are skipped; a triangle with two equal ones still counts.
      if (corners[0] == corners[1] && corners[1] == corners[2]) continue;
      for (const int corner : corners) {
        if (shown[corner]) continue;
        shown[corner] = true;
        seen.push_back(frame.Vertices()[batch.firstVertex + corner]);
      }
    }
  }
  return seen;
}
