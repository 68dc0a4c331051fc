# Sourced by the test scripts: `section NAME` starts a "== NAME" section with the clock time, and
# closes the one before with its elapsed seconds, so a slow run shows where its time went.
section_name=""
section_start=$SECONDS
section_end() {
  if [ -n "$section_name" ]; then
    echo "-- $section_name: $((SECONDS - section_start))s (total ${SECONDS}s)"
  fi
  section_name=""
}
section() {
  section_end
  section_name=$1
  section_start=$SECONDS
  echo "== $1 [$(date -u +%T)]"
}
