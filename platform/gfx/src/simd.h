#pragma once
// Which vector code the masked blit runs. Chosen at start-up from what the
// processor has; tests switch it to check every variant against the nine
// copies.

namespace gfx::detail {

enum class MaskBlitCode { Base /* SSE2 or scalar */, Avx2, Avx512 };

// Switches to `code`; false (and no change) when the processor lacks it.
// Exported from a shared library for the tests alone.
[[gnu::visibility("default")]] bool useMaskBlitCode(MaskBlitCode code);
[[gnu::visibility("default")]] MaskBlitCode bestMaskBlitCode();

}  // namespace gfx::detail
