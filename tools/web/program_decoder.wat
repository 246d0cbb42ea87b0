;; Turns the page's program text (embed_wasm.py) back into the program's
;; bytes: a loop the script would run a hundred times slower before its
;; compiler warmed up. At 0 the byte of each single character, at 128 the
;; byte of each pair; the text's ASCII bytes are at $in.
(module
  (memory (export "memory") 1)
  (func (export "decode") (param $in i32) (param $out i32) (param $end i32) (param $firstOfTwo i32)
    (local $c i32)
    (block $done
      (loop $next
        (br_if $done (i32.ge_u (local.get $out) (local.get $end)))
        (local.set $c (i32.load8_u (local.get $in)))
        (local.set $in (i32.add (local.get $in) (i32.const 1)))
        (if (i32.lt_u (local.get $c) (local.get $firstOfTwo))
          (then (i32.store8 (local.get $out) (i32.load8_u (local.get $c))))
          (else
            (i32.store8 (local.get $out)
              (i32.load8_u offset=128
                (i32.or (i32.shl (i32.sub (local.get $c) (local.get $firstOfTwo)) (i32.const 7))
                        (i32.load8_u (local.get $in)))))
            (local.set $in (i32.add (local.get $in) (i32.const 1)))))
        (local.set $out (i32.add (local.get $out) (i32.const 1)))
        (br $next)))))
