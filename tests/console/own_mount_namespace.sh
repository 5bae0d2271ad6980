# Sourced by a check that mounts file systems: runs the calling script
# (SOURCE-DIR BUILD-DIR) again in a mount namespace of its own (unshare),
# or ends it with exit status 77 (skipped) where no such namespace can be
# made; there sets src, build, failed and fail.
src=$(realpath "$1")
build=$(realpath "$2")
if [ "${LPS_IN_NAMESPACE:-}" != 1 ]; then
  LPS_IN_NAMESPACE=1 exec unshare -rm bash "$0" "$src" "$build" 2>/dev/null || exit 77
fi
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
