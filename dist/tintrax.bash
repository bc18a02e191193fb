# bash completion for tintrax: the options of the window and of each mode
# (--render, --compare, --write-scene, --draw), and the file or folder each option
# takes. Loaded by bash-completion from its completions folder.

_tintrax()
{
    local cur prev words cword split
    # -s: "--scene=FILE" completes FILE as "--scene FILE" does.
    _init_completion -s || return

    case $prev in
        --scene | --write-scene)
            _filedir scene
            return
            ;;
        --output-dir | --compare | --draw | --student | --feedback-dir)
            _filedir -d
            return
            ;;
        --png | --outline-png | --diff-png | --diff-outline-png)
            _filedir png
            return
            ;;
        --csv)
            _filedir csv
            return
            ;;
        --json)
            _filedir json
            return
            ;;
        --report)
            _filedir html
            return
            ;;
        --vertices | --light | --colour | --size | --tolerance | --max)
            # A value of numbers: nothing to offer.
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local scene_options="--scene --vertices --light --colour --help"
        local options
        case " ${words[*]:1:cword-1} " in
            *" --render "*)
                options="$scene_options --size --outline-png --png --output-dir"
                ;;
            *" --compare "*)
                options="$scene_options --tolerance --csv --json --max --ignore-format --size --diff-png
                    --diff-outline-png --report --roster --points --csv-bom --feedback-dir"
                ;;
            *" --write-scene "*)
                options=$scene_options
                ;;
            *" --draw "*)
                options="$scene_options --size --png --outline-png"
                ;;
            *)
                options="--render --compare --write-scene --draw --scene --desktop --study --student --help --version"
                ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    case " ${words[*]:1:cword-1} " in
        *" --compare "*)
            # More folders to grade, as "--compare submissions/*/" gives them.
            _filedir -d
            ;;
        *)
            # The window's document: any file.
            _filedir
            ;;
    esac
} &&
    complete -F _tintrax tintrax
