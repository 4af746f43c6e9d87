# Where the 32-bit Wine chroot lives: a machine-wide cache, outside every
# clone, so later runs and later clones pay nothing. The number names the
# recipe: a changed recipe sets up a fresh chroot beside the old one.
: "${VORLIX_CACHE:=/var/cache/vorlix}"
VORLIX_WINE32_ROOT="$VORLIX_CACHE/wine32-bookworm-1"
