# Sourced by the scripts that run the client or its benchmarks: puts glibc's heap on transparent
# huge pages. A battle's objects are small and spread over the whole heap; on 4 KB pages the
# address-translation misses cost about a third of a tick. An explicit glibc.malloc.hugetlb setting
# in GLIBC_TUNABLES is kept as given (glibc.malloc.hugetlb=0 runs on small pages).
case ":${GLIBC_TUNABLES:-}:" in
  *:glibc.malloc.hugetlb=*) ;;
  *) export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1" ;;
esac
